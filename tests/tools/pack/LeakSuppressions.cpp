// The pictures are drawn by libraries that keep caches alive until exit (fonts, type systems); those are not leaks of
// ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:librsvg\nleak:libpango\nleak:libcairo\n";
}
