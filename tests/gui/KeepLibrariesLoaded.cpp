// The GL driver keeps its allocations in globals of libraries it loads and unloads itself. Once unloaded, the leak
// checker can no longer see those globals and reports every such allocation as lost, so this test program keeps
// every library loaded until it exits.
extern "C" int dlclose(void*) {
    return 0;
}
