// Linked with every object of every model library: it links only when no model object needs a
// widget, a GUI or a printing symbol, and the link-libraries test reads what it loads.
int main() { return 0; }
