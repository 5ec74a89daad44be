// A board drawn with Qt itself.
class QPainter;
void Draw(QPainter* painter) { (void)painter; }
