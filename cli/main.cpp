// Placeholder until the exporter lands.
int main() { return 0; }
