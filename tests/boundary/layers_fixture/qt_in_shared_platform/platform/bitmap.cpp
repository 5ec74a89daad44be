// A bitmap kept in a Qt image: Qt belongs to the Qt backend alone.
#include <QImage>
