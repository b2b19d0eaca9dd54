// Must not build as a model library: a colour belongs to a screen's column table.
#include <QColor>
