# The backend benchmark drives an in-process lumen-server over real HTTP.
pkg_check_modules(CPPHTTPLIB_BENCH REQUIRED IMPORTED_TARGET cpp-httplib)
set(bench_links lumen_backend_server PkgConfig::CPPHTTPLIB_BENCH)
