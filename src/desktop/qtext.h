// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1250 texts to and from Qt's strings.
#pragma once

#include "platform/codepage.h"

#include <QString>

inline QString qtext(const std::string& cp1250)
{
    const std::u16string u = codepage::toutf16(cp1250);
    return QString::fromStdU16String(u);
}

inline std::string cptext(const QString& s)
{
    return codepage::fromutf16(s.toStdU16String());
}

// A caption without its access-key marks ("U&končit program" gives "Ukončit program", "&&" gives
// "&"): the accessible name that the desktop's screen readers expect. The access key itself
// reaches them as the key binding.
inline QString withoutaccesskey(const QString& caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        name += caption[i];
    }
    return name;
}
