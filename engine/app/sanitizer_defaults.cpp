#if __has_feature(address_sanitizer)

// The resolver and the graphics drivers keep a little memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcares.so\nleak:_dri.so\nleak:libEGL\n"; }

#endif
