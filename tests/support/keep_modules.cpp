// Ending the last player unloads the graphics driver. The leak checker only looks once the program ends, and by then
// the caches that the driver's globals held look lost, in a module that it can no longer name. Keeping every module
// loaded in the sanitizer builds lets it see them as what they are.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void* /*module*/) {
    return 0;
}
#endif
