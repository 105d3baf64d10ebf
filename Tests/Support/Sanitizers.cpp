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

// GLib's locks are futexes that the thread sanitizer does not see, so the Secret Service's worker threads look racy.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libglib-2.0.so\n";
}
