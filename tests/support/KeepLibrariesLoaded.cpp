// Linked into every test of a sanitizer build. Mesa's GL drivers are unloaded when SDL closes its context, and the
// leak checker, which runs after that, can then neither name nor suppress what the driver kept. Keeping every
// library loaded leaves their symbols for the report and for the suppression list.
extern "C" int dlclose(void*) {
    return 0;
}
