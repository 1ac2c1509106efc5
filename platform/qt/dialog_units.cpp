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

namespace {
// The templates' face names that stand for the desktop's own dialog font.
bool IsDesktopDialogFace(const QString& face)
{
    return face.compare(QStringLiteral("MS Shell Dlg"), Qt::CaseInsensitive) == 0 ||
           face.compare(QStringLiteral("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0 ||
           face.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
           face.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0;
}

// A sans-serif family that has Simplified Chinese, if the machine has one.
QString ChineseSansFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        for (const QString& f : families)
            if (f.contains(QStringLiteral("Sans"), Qt::CaseInsensitive) &&
                !f.contains(QStringLiteral("Mono"), Qt::CaseInsensitive) && f.endsWith(QStringLiteral("SC")))
                return f;
        for (const QString& f : families)
            if (!f.contains(QStringLiteral("Mono"), Qt::CaseInsensitive) &&
                !f.contains(QStringLiteral("Serif"), Qt::CaseInsensitive))
                return f;
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}
}  // namespace

QFont DialogFont(const char* faceName, int pointSize, res::Language language)
{
    QFont font = QApplication::font();
    if (pointSize <= 0)
        return font;
    const QString face = faceName ? QString::fromUtf8(faceName) : QString();
    if (!face.isEmpty() && QFontDatabase::hasFamily(face)) {
        font.setFamily(face);
    } else if (language == res::Language::Chinese && !ChineseSansFamily().isEmpty()) {
        font.setFamily(ChineseSansFamily());
    } else if (!face.isEmpty() && !IsDesktopDialogFace(face)) {
        // The font configuration's choice for the face (its substitutes, or the
        // generic family of its kind).
        font.setFamily(face);
        if (face.contains(QStringLiteral("Times"), Qt::CaseInsensitive) ||
            face.contains(QStringLiteral("Roman"), Qt::CaseInsensitive))
            font.setStyleHint(QFont::Serif);
    }
    font.setPointSize(pointSize);
    return font;
}

QFont TemplateFont(const res::DialogTemplate* tmpl)
{
    return tmpl ? DialogFont(tmpl->fontName.c_str(), tmpl->fontSize, tmpl->language) : DialogFont(nullptr, 0);
}

}  // namespace velmora::qt
