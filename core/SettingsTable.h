#pragma once

#include "core/Failure.h"

#include <QString>
#include <QVector>
#include <utility>

// The result of reading a whole settings section: rows of (key, value) in the
// order the keys were created. A missing section reads as an empty one.
class SettingsTable {
public:
    using Row = std::pair<QString, QString>;

    SettingsTable() = default;
    explicit SettingsTable(QVector<Row> rows) : m_rows(std::move(rows)) {}

    bool isEmpty() const { return m_rows.isEmpty(); }
    int rowCount() const { return m_rows.size(); }

    const QString& key(int row) const { return at(row).first; }
    const QString& value(int row) const { return at(row).second; }

    const QVector<Row>& rows() const& { return m_rows; }
    // A table that is about to go hands its rows over, so that a loop over
    // store.getAll(section).rows() never reads rows that are gone.
    QVector<Row> rows() && { return std::move(m_rows); }

private:
    const Row& at(int row) const
    {
        if (row < 0 || row >= m_rows.size())
            throw Failure(FailureKind::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
        return m_rows[row];
    }

    QVector<Row> m_rows;
};
