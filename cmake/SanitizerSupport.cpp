// Linked into sanitized programs only.

// The graphics driver leaks when it is unloaded, and once it is gone no suppression can name it; while it stays loaded,
// its memory stays reachable.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// Fontconfig links its configuration by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// g++ 12's runtime guesses the extent of a loaded library's thread storage from its address. Now and then it guesses
// wrongly for the graphics driver's, and the leak checker then crashes while the program exits.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
