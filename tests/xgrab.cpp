// Takes a screenshot of the X screen: "xgrab OUT.png" saves it, and
// "xgrab OUT.png X Y" prints the red, green and blue of the screen pixel at X, Y.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 4)
        return 2;
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (argc == 2)
        return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
    const QColor c = shot.pixelColor(std::atoi(argv[2]), std::atoi(argv[3]));
    std::printf("%d %d %d\n", c.red(), c.green(), c.blue());
    return 0;
}
