// Read by the sanitizer runtimes at start-up, so that a test behaves alike under ctest and when run by hand.
// NOLINTBEGIN(bugprone-reserved-identifier)

extern "C" const char* __tsan_default_suppressions()
{
    // A lock order inside POCO's task manager.
    return "deadlock:Poco::Task::setOwner\n";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)
