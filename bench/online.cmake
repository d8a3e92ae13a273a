# The online benchmark hosts the game's own server in-process and runs the real Start scene headless.
set(bench_links lumen_game lumen_host)
