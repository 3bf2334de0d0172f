// The pictures are drawn by libraries that keep caches alive until exit (fonts, type systems); those are not leaks of
// ours.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:librsvg\nleak:libpango\nleak:libcairo\n";
}
