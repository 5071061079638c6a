# Every user text of the code is in both translation files, and no English
# entry is unfinished.
find_package(Python3 COMPONENTS Interpreter)
find_program(MORVANE_LUPDATE lupdate HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin)
if(Python3_Interpreter_FOUND AND MORVANE_LUPDATE)
    add_test(NAME translations COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check-translations)
    set_tests_properties(translations PROPERTIES TIMEOUT 120 ENVIRONMENT "LUPDATE=${MORVANE_LUPDATE}")
else()
    message(WARNING "python3 or lupdate not found: the translation check is not run")
endif()
