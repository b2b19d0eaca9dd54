// Must not build as a model library: a widget header by its class name.
#include <QWidget>
