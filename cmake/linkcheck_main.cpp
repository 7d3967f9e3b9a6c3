// The entry of the build's link checks: each links one area whole with the
// areas below it, so nothing here runs.
int main() { return 0; }
