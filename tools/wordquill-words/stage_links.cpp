// Linked with one stage of the tool, every object of it, and what that stage
// links (CMakeLists.txt): it runs nothing, and builds only while the stage
// calls no stage above it.
int main() {
    return 0;
}
