// Mesa's software driver loses a few hundred bytes inside itself after some frames of textured, blended drawing
// (seen as direct leaks whose only frame is swrast_dri.so). They are the driver's, not ours, and would fail every
// drawing test under the leak checker, so the checker is told to pass over allocations made inside the driver.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
