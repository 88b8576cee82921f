// Mesa's drivers are unloaded when the GL context goes, and LeakSanitizer then cannot name their allocations and
// reports them as leaks. Keeping every shared object loaded for the life of the test leaves them attributable.
extern "C" int dlclose(void*) {
    return 0;
}
