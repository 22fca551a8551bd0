// Preloaded under the sanitizers: keeps every shared library loaded until
// the process ends, so that LeakSanitizer can still tell which module (the
// Mesa driver, most of all) made an allocation it reports, and the
// suppressions, which name modules, can match it.
extern "C" int dlclose(void*)
{
    return 0;
}
