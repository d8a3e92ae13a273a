# The save benchmark times the same record the mono side times: the shared fixture of the save tests.
if(NOT TARGET lumen_save_fixtures)
  add_library(lumen_save_fixtures STATIC ${PROJECT_SOURCE_DIR}/tests/game/player/save/SaveFixtures.cpp)
  target_link_libraries(lumen_save_fixtures PUBLIC lumen_game)
endif()
set(bench_links lumen_game lumen_save_fixtures)

# The runtime's own serializer timed on that record: mono build/bench/SaveInterop/Lumen.exe bench 5000
find_program(LUMEN_MCS mcs)
if(LUMEN_MCS)
  set(mono_bench ${CMAKE_CURRENT_BINARY_DIR}/SaveInterop/Lumen.exe)
  add_custom_command(OUTPUT ${mono_bench}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/SaveInterop
    COMMAND ${LUMEN_MCS} -nologo -optimize+ -out:${mono_bench} ${PROJECT_SOURCE_DIR}/tests/interop/SaveInterop.cs
    DEPENDS ${PROJECT_SOURCE_DIR}/tests/interop/SaveInterop.cs
    COMMENT "Compiling the mono save benchmark")
  add_custom_target(lumen_bench_save_mono ALL DEPENDS ${mono_bench})
endif()
