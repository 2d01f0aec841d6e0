<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>À propos de Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1 (build %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>Les polices Roboto sont distribuées sous la licence Apache, version 2.0. Les icônes sont propres à Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+54"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+25"/>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+75"/>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>À propos de Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>Aller à la fin</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+25"/>
        <source>Addons</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add-Ons</source>
        <translation>Modules complémentaires</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+61"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+52"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>Ouvrir Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>Quitter Quillory</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>Création du projet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>Configuration du projet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>Suppression du projet</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>Impossible de fermer l&apos;application pendant l&apos;opération en cours. Quillory se fermera dès que l&apos;opération sera terminée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>Ne pas fermer</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+28"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Removing</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Required at least %1 of free space.</source>
        <translation>Au moins %1 d’espace libre requis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>Impossible de charger la liste.</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+10"/>
        <source>Welcome to Quillory</source>
        <translation>Bienvenue dans Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>Installez les SDK du moteur, les extensions et les outils, créez et lancez vos projets, et suivez chaque téléchargement dans la colonne de gauche.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
</context>
</TS>
