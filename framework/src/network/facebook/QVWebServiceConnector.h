#pragma once

/// Hands the social network's token to the host, for its own web services.
class QVWebServiceConnector {
public:
    static QVWebServiceConnector* sharedConnector();

    void setFBToken(const char* token);

private:
    QVWebServiceConnector();
};
