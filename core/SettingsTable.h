#pragma once

#include "core/Failure.h"

#include <QString>
#include <QVector>
#include <optional>
#include <utility>

// The result of reading a whole settings section: rows of (key, value) in the
// order the keys were created. A missing or empty section gives a table with no
// rows at all, and asking for its size is a type mismatch that callers expect.
class SettingsTable {
public:
    using Row = std::pair<QString, QString>;

    SettingsTable() = default;
    explicit SettingsTable(QVector<Row> rows)
    {
        if (!rows.isEmpty())
            m_rows = std::move(rows);
    }

    bool hasRows() const { return m_rows.has_value(); }

    int rowCount() const
    {
        if (!m_rows)
            throw Failure(FailureKind::TypeMismatch, QStringLiteral("Type mismatch"));
        return m_rows->size();
    }

    const QString& key(int row) const { return at(row).first; }
    const QString& value(int row) const { return at(row).second; }

    const QVector<Row>& rows() const&
    {
        static const QVector<Row> none;
        return m_rows ? *m_rows : none;
    }
    // A table that is about to go hands its rows over, so that a loop over
    // store.getAll(section).rows() never reads rows that are gone.
    QVector<Row> rows() && { return m_rows ? std::move(*m_rows) : QVector<Row>(); }

private:
    const Row& at(int row) const
    {
        if (!m_rows)
            throw Failure(FailureKind::TypeMismatch, QStringLiteral("Type mismatch"));
        if (row < 0 || row >= m_rows->size())
            throw Failure(FailureKind::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
        return (*m_rows)[row];
    }

    std::optional<QVector<Row>> m_rows;
};
