#pragma once

#include <QString>

// A list that shows the queue's track names, entry i for queue row i. The
// queue logic keeps it in step through these calls alone.
class PlayListView {
public:
    virtual ~PlayListView() = default;
    virtual void add(const QString& name) = 0;
    virtual void removeAt(int index) = 0;
    virtual void clear() = 0;
};
