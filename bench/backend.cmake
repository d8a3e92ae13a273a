# The backend benchmark drives an in-process lumen-server over real HTTP.
set(bench_links lumen_backend_server PkgConfig::HTTPLIB)
