#include "email/screens/EmailDoors.h"

#include "email/screens/TEmailOrderForm.h"

#include <QLineEdit>

namespace brevant::email {

QDialog* openEmailScreen(const EmailScreenRequest& request, QWidget* opener,
                         std::function<void(const EmailScreenRequest::Answer&)> answered)
{
    auto* screen = new TEmailOrderForm(request.dataFolder, request.settingsFile, opener);
    screen->sEmailAddress = request.address;
    screen->sType = request.type;
    screen->sFileLoc = request.attachmentFile;
    screen->bUseStandText = request.useStandardText;
    screen->sText = request.text;
    screen->subjectEdit->setText(request.subject);
    screen->makeAttachments = request.makeAttachments;
    screen->guardSend = request.guardSend;
    return ui::openBehindDoor(request, screen, std::move(answered), [](TEmailOrderForm& closed) {
        return EmailScreenAnswer{.sent = closed.bSent, .newAddress = closed.sNewAddr};
    });
}

}  // namespace brevant::email
