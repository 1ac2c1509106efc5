// The Qt application of the test program lives until the process ends; the font
// library it loads keeps caches that the leak checker would report at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
