// Linked only into sanitizer builds. The GL driver unloads parts of itself when the window closes, and whatever
// they still held would then be reported as leaks of code that no longer has a name, which no suppression can
// match; so shared libraries stay loaded until the program ends.

extern "C" int dlclose(void*) {
    return 0;
}
