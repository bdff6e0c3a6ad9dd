#pragma once
// Little-endian fields of the WAV files the sound tests write.
#include <QByteArray>
#include <QtEndian>

namespace testenv {

inline QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

}  // namespace testenv
