// Read by the sanitizer's runtime at start-up, so that a test behaves alike under ctest and when run by hand.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
