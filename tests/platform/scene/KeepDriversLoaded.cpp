// The GL driver is a shared library that SDL unloads when its last window closes. Its allocations are then no longer
// reachable, and the leak checker would report each of them. Keeping loaded libraries loaded until the process ends
// costs a test nothing.
extern "C" int dlclose(void*) {
    return 0;
}
