// The smallest program: it is started, linked and ended, and does nothing else. The
// floor of velbatch end to end starts it once, as velbatch is started once.
int main() { return 0; }
