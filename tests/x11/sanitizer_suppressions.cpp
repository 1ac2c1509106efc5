// The Qt application of the test program lives until the process ends; the font
// library it loads, and the desktop bus library Qt's X11 platform connects through,
// keep caches that the leak checker would report at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
