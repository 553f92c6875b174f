// The program of the layer checks of tabelor's build: it does nothing. Each
// check links it with every object of one layer and only the libraries that the
// layer may use, so that a call from a layer into a layer above it fails the link.

int main() { return 0; }
