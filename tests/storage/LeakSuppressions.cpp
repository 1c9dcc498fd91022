// libpqxx 6.4 leaks the failed result of the BEGIN it sends on a connection the server has
// dropped (the reconnect case): one small block per lost connection, inside the library. libpq's
// frames carry no frame pointers, so the leak is matched by libpq's result allocator.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:PQmakeEmptyPGresult\n";
}
