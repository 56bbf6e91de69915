#pragma once
// The characters that the key filters of name, address and code fields refuse
// (customer editor, fleet plate, warehouse description). CaratteriVietati has
// 51 characters: the signs & / < > € £ ° and the accented capitals and small
// letters À Á Â Ä Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Ö Ù Ú Û Ü with their lower-case
// forms. CaratteriVietatiDitta is the same set without "&", for company names.
#include <QChar>
#include <QString>

namespace caratteri {

// The 51 characters, in the order above.
inline const QString &CaratteriVietati()
{
    static const QString set = [] {
        QString s = QStringLiteral("&/<>\u20AC\u00A3\u00B0");
        const char16_t accentate[] = {0xC0, 0xC1, 0xC2, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD,
                                      0xCE, 0xCF, 0xD1, 0xD2, 0xD3, 0xD4, 0xD6, 0xD9, 0xDA, 0xDB, 0xDC};
        for (char16_t c : accentate)
            s.append(QChar(c));
        for (char16_t c : accentate)
            s.append(QChar(char16_t(c + 0x20)));
        return s;
    }();
    return set;
}

// The same set without "&" (50 characters).
inline const QString &CaratteriVietatiDitta()
{
    static const QString set = QString(CaratteriVietati()).remove(u'&');
    return set;
}

// Key filters: true when the character may be typed.
inline bool ammesso(QChar c) { return !CaratteriVietati().contains(c); }
inline bool ammessoDitta(QChar c) { return !CaratteriVietatiDitta().contains(c); }

} // namespace caratteri
