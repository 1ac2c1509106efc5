// Entry point of the program. Start-up is being built.
int main() { return 0; }
