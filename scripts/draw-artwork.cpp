// Draws the About window's artwork: the 305 x 80 logo and the four 100 x 60
// frames of the walking camera (walking and clicked, by day and by night),
// each on black, which the window shows see-through. The pictures are kept
// in browser/resources/; run this again only to change them:
//
//   g++ -std=c++20 -fPIC scripts/draw-artwork.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/draw-artwork && QT_QPA_PLATFORM=offscreen /tmp/draw-artwork browser/resources

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// Nothing drawn may be exactly black: that is the see-through colour.
QColor Ink(int r, int g, int b, int a = 255) {
    return QColor(std::max(r, 12), std::max(g, 12), std::max(b, 14), a);
}

struct Palette {
    QColor body, bodyDark, trim, lensRing, glassInner, glassOuter, shoe, leg;
};

const Palette Day{Ink(238, 170, 62),  Ink(196, 118, 40), Ink(250, 232, 190), Ink(70, 72, 86),
                  Ink(150, 220, 255), Ink(30, 90, 170),  Ink(200, 54, 60),   Ink(92, 80, 76)};
const Palette Night{Ink(92, 96, 176),   Ink(58, 60, 128),  Ink(176, 182, 236), Ink(44, 46, 72),
                    Ink(255, 214, 120), Ink(190, 110, 30), Ink(120, 70, 150),  Ink(70, 66, 100)};

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void Leg(QPainter& p, const Palette& c, QPointF hip, double angle) {
    const double rad = angle * M_PI / 180.0;
    const QPointF foot(hip.x() + 15 * std::sin(rad), hip.y() + 15 * std::cos(rad));
    p.setPen(QPen(c.leg, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, foot);
    p.setPen(Qt::NoPen);
    p.setBrush(c.shoe);
    p.drawRoundedRect(QRectF(foot.x() - 4, foot.y() - 2.5, 10, 5), 2.5, 2.5);
}

// The camera seen from its side, its lens pointing the way it walks (right).
void Camera(QPainter& p, const Palette& c, QPointF at, double tilt, bool flash) {
    p.save();
    p.translate(at);
    p.rotate(tilt);
    // Body with a rounded top and a darker base.
    QLinearGradient bodyShade(0, -15, 0, 15);
    bodyShade.setColorAt(0, c.body.lighter(115));
    bodyShade.setColorAt(1, c.bodyDark);
    p.setPen(QPen(c.bodyDark.darker(160), 1.2));
    p.setBrush(bodyShade);
    p.drawRoundedRect(QRectF(-22, -14, 44, 28), 6, 6);
    // Grip band and the flash housing on top.
    p.setPen(Qt::NoPen);
    p.setBrush(c.trim);
    p.drawRect(QRectF(-22, -2, 44, 5));
    p.setBrush(c.bodyDark);
    p.drawRoundedRect(QRectF(-16, -20, 14, 7), 2, 2);
    p.setBrush(flash ? QColor(255, 255, 230) : c.trim);
    p.drawRoundedRect(QRectF(-14, -19, 10, 4), 1.5, 1.5);
    // Shutter button.
    p.setBrush(Ink(210, 40, 50));
    p.drawRoundedRect(QRectF(8, -18, 7, 4), 1.5, 1.5);
    // Lens barrel and its glass, facing forward.
    p.setBrush(c.lensRing);
    p.drawRoundedRect(QRectF(18, -10, 12, 20), 3, 3);
    QRadialGradient glass(QPointF(31, -2), 10);
    glass.setColorAt(0, c.glassInner);
    glass.setColorAt(1, c.glassOuter);
    p.setBrush(glass);
    p.drawEllipse(QRectF(26, -9, 8, 18));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(29, -6, 3, 5));
    // A friendly eye on the body's side.
    p.setBrush(Ink(250, 250, 250));
    p.drawEllipse(QRectF(-12, -10, 9, 9));
    p.setBrush(Ink(40, 36, 48));
    p.drawEllipse(QRectF(-8, -8, 4.5, 5));
    p.restore();
}

void NightCap(QPainter& p, QPointF at, double tilt) {
    p.save();
    p.translate(at);
    p.rotate(tilt);
    QPainterPath cap;
    cap.moveTo(-20, -14);
    cap.cubicTo(-14, -29, 6, -29, 14, -18);
    cap.lineTo(-20, -14);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink(70, 120, 200));
    QPainterPath tail;
    tail.moveTo(-2, -26);
    tail.cubicTo(-16, -31, -30, -26, -30, -16);
    tail.lineTo(-24, -18);
    tail.cubicTo(-22, -24, -12, -26, 0, -23);
    p.drawPath(cap.united(tail));
    p.setBrush(Ink(240, 240, 255));
    p.drawEllipse(QPointF(-28, -14), 3.5, 3.5);
    p.drawRoundedRect(QRectF(-22, -17, 38, 5), 2.5, 2.5);
    p.restore();
}

void Star(QPainter& p, QPointF centre, double outer, double inner, int points, QColor colour) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

void Burst(QPainter& p, QPointF centre, QColor core, QColor rays) {
    p.setPen(QPen(rays, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + 0.15;
        p.drawLine(QPointF(centre.x() + 9 * std::cos(a), centre.y() + 9 * std::sin(a)),
                   QPointF(centre.x() + 16 * std::cos(a), centre.y() + 16 * std::sin(a)));
    }
    Star(p, centre, 10, 4, 4, core);
}

QImage Frame(const Palette& c, bool clicked, bool night) {
    QImage image = Canvas(100, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (night) {
        // A crescent moon and a few stars keep it company.
        p.setPen(Qt::NoPen);
        p.setBrush(Ink(250, 230, 150));
        QPainterPath moon;
        moon.addEllipse(QPointF(12, 12), 8, 8);
        QPainterPath bite;
        bite.addEllipse(QPointF(16, 9), 7, 7);
        p.drawPath(moon.subtracted(bite));
        Star(p, QPointF(30, 6), 3, 1.2, 4, Ink(200, 210, 255));
        Star(p, QPointF(90, 50), 2.5, 1, 4, Ink(200, 210, 255));
    }
    if (clicked) {
        // Feet together, a little hop, and the flash goes off.
        Leg(p, c, QPointF(44, 40), 8);
        Leg(p, c, QPointF(54, 40), -4);
        Camera(p, c, QPointF(50, 27), -8, true);
        if (night) NightCap(p, QPointF(50, 27), -8);
        const QColor core = night ? Ink(220, 235, 255) : Ink(255, 250, 170);
        const QColor rays = night ? Ink(140, 180, 255) : Ink(255, 200, 60);
        Burst(p, QPointF(night ? 76 : 38, night ? 14 : 7), core, rays);
        if (!night) Star(p, QPointF(86, 18), 4, 1.5, 4, Ink(255, 240, 200));
    } else {
        // Mid-stride.
        Leg(p, c, QPointF(45, 41), -30);
        Leg(p, c, QPointF(55, 41), 28);
        Camera(p, c, QPointF(50, 28), 0, false);
        if (night) {
            NightCap(p, QPointF(50, 28), 0);
            // Sleepy: the eye half shut, and a small "z".
            p.setPen(QPen(Ink(200, 210, 255), 1.5));
            p.drawLine(QPointF(80, 10), QPointF(86, 10));
            p.drawLine(QPointF(86, 10), QPointF(80, 16));
            p.drawLine(QPointF(80, 16), QPointF(86, 16));
        }
    }
    return image;
}

// An iris of six blades, the program's mark.
void Iris(QPainter& p, QPointF centre, double radius) {
    QRadialGradient ring(centre, radius);
    ring.setColorAt(0.80, Ink(40, 70, 80));
    ring.setColorAt(1.0, Ink(20, 120, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(centre, radius, radius);
    const QColor blades[6] = {Ink(255, 196, 64), Ink(250, 128, 64), Ink(236, 72, 120),
                              Ink(150, 90, 210), Ink(60, 150, 230), Ink(40, 190, 160)};
    const double r = radius * 0.84;
    for (int i = 0; i < 6; ++i) {
        const double a0 = i * M_PI / 3;
        const double a1 = a0 + M_PI / 3;
        QPainterPath blade;
        blade.moveTo(centre.x() + r * std::cos(a0), centre.y() + r * std::sin(a0));
        blade.lineTo(centre.x() + r * std::cos(a1), centre.y() + r * std::sin(a1));
        // The inner edge leaves a hexagonal opening in the middle.
        const double ri = radius * 0.32;
        blade.lineTo(centre.x() + ri * std::cos(a1 + 0.5), centre.y() + ri * std::sin(a1 + 0.5));
        blade.lineTo(centre.x() + ri * std::cos(a0 + 0.5), centre.y() + ri * std::sin(a0 + 0.5));
        blade.closeSubpath();
        p.setBrush(blades[i]);
        p.setPen(QPen(Ink(30, 40, 50), 1));
        p.drawPath(blade);
    }
    QRadialGradient glint(centre, radius * 0.32);
    glint.setColorAt(0, Ink(230, 250, 255));
    glint.setColorAt(1, Ink(60, 160, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
}

QImage Logo() {
    QImage image = Canvas(305, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Iris(p, QPointF(38, 38), 30);

    QFont title("URW Gothic");
    title.setWeight(QFont::DemiBold);
    title.setPixelSize(50);
    QPainterPath text;
    text.addText(80, 54, title, "Lumirel");
    QLinearGradient shine(0, 14, 0, 56);
    shine.setColorAt(0, Ink(210, 255, 250));
    shine.setColorAt(0.55, Ink(40, 190, 190));
    shine.setColorAt(1, Ink(16, 110, 120));
    p.setPen(QPen(Ink(10, 60, 70), 1.2));
    p.setBrush(shine);
    p.drawPath(text);

    QFont sub("DejaVu Sans");
    sub.setPixelSize(11);
    sub.setWeight(QFont::Bold);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(sub);
    p.setPen(Ink(200, 225, 232));
    p.drawText(QRectF(82, 58, 220, 14), Qt::AlignLeft | Qt::AlignVCenter, "PICTURES  &  EXIF");
    // A thin line that catches the light under the name.
    QLinearGradient line(82, 0, 300, 0);
    line.setColorAt(0, Ink(40, 190, 190));
    line.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(QPen(QBrush(line), 1));
    p.drawLine(QPointF(214, 65.5), QPointF(300, 65.5));
    return image;
}

bool Save(const QImage& image, const QString& path) {
    // 24 bits per pixel, as the window's images hold them.
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 9)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = Save(Logo(), folder + "/logo.png");
    ok &= Save(Frame(Day, false, false), folder + "/walk-day.png");
    ok &= Save(Frame(Day, true, false), folder + "/click-day.png");
    ok &= Save(Frame(Night, false, true), folder + "/walk-night.png");
    ok &= Save(Frame(Night, true, true), folder + "/click-night.png");
    return ok ? 0 : 1;
}
