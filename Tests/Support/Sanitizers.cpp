// Read by the sanitizer's runtime at start-up, so that a test behaves alike under ctest and when run by hand.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// SDL's X11 driver opens the session bus once and keeps what libdbus allocates for the whole run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
