// Linked into sanitized programs only. The graphics driver leaks when it is unloaded, and once it is gone no
// suppression can name it; while it stays loaded, its memory stays reachable.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
