#pragma once

// The zone of the machine the program runs on (TZ), for as long as the object lives.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace brevant::test {

class SystemZone {
public:
    explicit SystemZone(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~SystemZone()
    {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    SystemZone(const SystemZone&) = delete;
    SystemZone& operator=(const SystemZone&) = delete;

private:
    QByteArray saved_;
    bool had_;
};

}  // namespace brevant::test
