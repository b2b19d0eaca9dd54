// Must not build as a model library: a widget header by its module's path.
#include <QtWidgets/QPushButton>
