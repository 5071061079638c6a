# The writer's golden files must load in Python's standard plistlib.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    file(GLOB writer_golden_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/writer-*.cfg)
    foreach(golden ${writer_golden_files})
        get_filename_component(golden_name ${golden} NAME_WE)
        add_test(NAME plistlib_${golden_name}
                 COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_plist.py ${golden})
        set_tests_properties(plistlib_${golden_name} PROPERTIES TIMEOUT 60)
    endforeach()
else()
    message(WARNING "python3 not found: the plistlib checks of the golden files are not run")
endif()
