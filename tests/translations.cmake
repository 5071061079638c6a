# Every user text of the code is in both translation files, and no English
# entry is unfinished. The check runs the lupdate of the Qt the build uses.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND TARGET Qt6::lupdate)
    add_test(NAME translations COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check-translations)
    set_tests_properties(translations PROPERTIES TIMEOUT 120 ENVIRONMENT "LUPDATE=$<TARGET_FILE:Qt6::lupdate>")
else()
    message(WARNING "python3 or Qt's lupdate not found: the translation check is not run")
endif()
