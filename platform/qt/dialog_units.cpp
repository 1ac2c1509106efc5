#include "platform/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

namespace velmora::qt {

namespace {
// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c)
{
    long long n = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(n >= 0 ? (n + half) / c : (n - half) / c);
}
}  // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = metrics.height();
    if (m_baseX < 1)
        m_baseX = 1;
    if (m_baseY < 1)
        m_baseY = 1;
}

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

int DialogUnits::X(int dluX) const { return MulDivRound(dluX, m_baseX, 4); }
int DialogUnits::Y(int dluY) const { return MulDivRound(dluY, m_baseY, 8); }

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    // Position and size are converted each on its own, as the desktop's dialog
    // manager does when it creates a control from a template.
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QSize DialogUnits::Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }

QFont DialogFont(const char* faceName, int pointSize)
{
    QFont font = QApplication::font();
    if (pointSize <= 0)
        return font;
    QString face = faceName ? QString::fromUtf8(faceName) : QString();
    if (!face.isEmpty() && QFontDatabase::hasFamily(face))
        font.setFamily(face);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace velmora::qt
