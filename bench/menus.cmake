# The menus benchmark draws the main menu through the SDL backend.
if(TARGET lumen_engine_sdl)
  set(bench_links lumen_game lumen_engine_sdl)
endif()
