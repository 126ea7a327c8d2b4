# Every tests/scenarios/*.script is a test: the built program plays it headless, in a fresh data
# folder, and RunScenario.cmake checks what the script's header comments expect of the run.
file(GLOB scenario_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
foreach(script ${scenario_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME scenario.${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:storypick> -DSCRIPT=${script}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scenarios/${name} -P ${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
  set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    SKIP_REGULAR_EXPRESSION "scenario skipped:")
endforeach()
