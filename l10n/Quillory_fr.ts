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
    <name>AddOnsStoreView</name>
    <message>
        <location filename="../qml/asset/AddOnsStoreView.qml" line="+47"/>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Depuis la version 2.17, les ressources se téléchargent &lt;b&gt;directement depuis l’Add-On Store.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Vous pouvez ouvrir et décompresser les paquets de ressources téléchargés directement dans l’Éditeur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>GO TO ADD-ON STORE</source>
        <translation>ALLER SUR L’ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkDialog</name>
    <message>
        <location filename="../qml/sdk/AddSdkDialog.qml" line="+23"/>
        <source>Add SDK</source>
        <translation>Ajouter un SDK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Import SDK</source>
        <translation>Importer un SDK</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+6"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download size: %1</source>
        <translation>Taille du téléchargement : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk size: %1</source>
        <translation>Taille sur le disque : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install folder</source>
        <translation>Dossier d’installation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the install folder</source>
        <translation>Choisir le dossier d’installation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <location filename="../qml/project/AddonDialog.qml" line="+19"/>
        <source>Add-ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Faites glisser un module disponible dans la liste de droite pour l&apos;ajouter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed add-ons</source>
        <translation>Gérer les modules installés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No add-ons installed for %1 %2</source>
        <translation>Aucun module installé pour %1 %2</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+32"/>
        <source>Read more in the documentation</source>
        <translation>En savoir plus dans la documentation</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+51"/>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>L’éditeur est fourni avec le SDK et n’est pas compilé à partir de votre projet.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L’éditeur Debug est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Lancez &lt;b&gt;Configure&lt;/b&gt; pour le projet afin de le copier à nouveau. Pour ouvrir plutôt l’éditeur Release, désactivez l’option &lt;b&gt;Debug&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L’éditeur Release est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Lancez &lt;b&gt;Configure&lt;/b&gt; pour le projet afin de le copier à nouveau. Pour démarrer plutôt l’éditeur Debug, activez l’option &lt;b&gt;Debug&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>La version Debug est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Compilez le projet en Debug, ou désactivez l’option &lt;b&gt;Debug&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Customize Run Options&lt;/b&gt; pour lancer la version Release.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>La version Release est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Compilez le projet en Release, ou activez l’option &lt;b&gt;Debug&lt;/b&gt; dans la boîte de dialogue &lt;b&gt;Customize Run Options&lt;/b&gt; pour lancer la version Debug.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The application could not be started.</source>
        <translation>L’application n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Application introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build the project and try again.</source>
        <translation>Compilez le projet et réessayez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Pour changer l’application lancée, utilisez la boîte de dialogue &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L’éditeur est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Lancez &lt;b&gt;Configure&lt;/b&gt; pour le projet afin de le copier à nouveau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>L’application définie dans les options d’exécution est introuvable : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Vérifiez le nom dans le champ &lt;b&gt;Binary&lt;/b&gt;, ou remettez &lt;b&gt;Application&lt;/b&gt; sur &lt;b&gt;Default&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Les deux options se trouvent dans la boîte de dialogue &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>La commande &lt;b&gt;dotnet&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>Les projets C# sont lancés via .NET. Installez-le, vérifiez que &lt;b&gt;dotnet&lt;/b&gt; est dans le PATH, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Le fichier est présent, mais il n’a pas démarré : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Le système indique : &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Vérifiez les droits d’accès au fichier et assurez-vous qu’il n’est pas verrouillé par un autre programme ni bloqué par un antivirus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The world &lt;b&gt;%1&lt;/b&gt; cannot be opened: its name cannot be passed to the engine.</source>
        <translation>Le monde &lt;b&gt;%1&lt;/b&gt; ne peut pas être ouvert : son nom ne peut pas être transmis au moteur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a world whose name holds no double quotes, command separators or control characters.</source>
        <translation>Choisissez un monde dont le nom ne contient ni guillemets doubles, ni séparateurs de commandes, ni caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please provide a project name</source>
        <translation>Veuillez indiquer un nom de projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Le nom de projet &quot;%1&quot; est réservé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen.</source>
        <translation>Le nom du projet ne peut contenir que des lettres, des chiffres, des espaces, des traits d’union (-) et des traits de soulignement (_). Il ne peut pas commencer par un chiffre ou un trait d’union.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please provide project location path</source>
        <translation>Veuillez indiquer l’emplacement du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project location path is invalid</source>
        <translation>L’emplacement du projet n’est pas valide</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>is of a version this Quillory does not know; try updating Quillory</source>
        <translation>est d’une version que ce Quillory ne connaît pas ; essayez de mettre à jour Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>now holds another project</source>
        <translation>contient maintenant un autre projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds a project name that is not a valid file name</source>
        <translation>contient un nom de projet qui n’est pas un nom de fichier valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is damaged, half edited or not a project file</source>
        <translation>est endommagé, modifié à moitié ou n’est pas un fichier de projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is missing</source>
        <translation>est manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>may not be read by you: see the permissions of the file and of its folder</source>
        <translation>ne peut pas être lu par vous : vérifiez les autorisations du fichier et de son dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not a file Quillory can read: a link, a pipe, or too large</source>
        <translation>n’est pas un fichier que Quillory peut lire : un lien, un tube ou un fichier trop volumineux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be written</source>
        <translation>n’a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be read (error code %1)</source>
        <translation>n’a pas pu être lu (code d’erreur %1)</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/asset/AssetPresenter.cpp" line="+122"/>
        <source>Asset install error</source>
        <translation>Erreur d’installation de la ressource</translation>
    </message>
    <message>
        <location line="+188"/>
        <location line="+5"/>
        <source>Sdk warning</source>
        <translation>Avertissement SDK</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Définissez un SDK 2.15.1 ou ultérieur comme SDK par défaut pour afficher cette ressource.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Cette ressource n’est pas prise en charge par le SDK par défaut.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/demo/DemoPresenter.cpp" line="+82"/>
        <source>Demo install error</source>
        <translation>Erreur d’installation de la démo</translation>
    </message>
</context>
<context>
    <name>App::Launcher</name>
    <message>
        <location filename="../src/apps/browser/Launcher.cpp" line="+286"/>
        <source>Cannot write to the installation directory %1. Reinstall Quillory into a writable location.</source>
        <translation>Impossible d’écrire dans le dossier d’installation %1. Réinstallez Quillory dans un emplacement accessible en écriture.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+64"/>
        <location line="+281"/>
        <source>BRAKMOR Quillory</source>
        <translation>BRAKMOR Quillory</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Quillory cannot lock its configuration folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>Quillory ne peut pas verrouiller son dossier de configuration %1 et ne peut donc pas s’assurer qu’il ne s’exécute qu’une fois. Vérifiez que le dossier est accessible en écriture, puis relancez Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>Quillory ne peut pas verrouiller son dossier de données %1 et ne peut donc pas s’assurer qu’il ne s’exécute qu’une seule fois. Vérifiez que le dossier est accessible en écriture, puis redémarrez Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the file, and start Quillory again.</source>
        <translation>Une exécution précédente de Quillory a laissé le fichier de verrou %1, et Quillory ne peut pas le supprimer. Supprimez ce fichier, puis redémarrez Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another account&apos;s Quillory holds the lock file %1, so Quillory cannot make sure that it runs only once for you. Have the folder made writable for you alone, or remove the file once that Quillory has ended, and start Quillory again.</source>
        <translation>Le Quillory d&apos;un autre compte détient le fichier de verrou %1 ; Quillory ne peut donc pas s&apos;assurer qu&apos;il ne s&apos;exécute qu&apos;une fois pour vous. Faites rendre le dossier accessible en écriture à vous seul, ou supprimez le fichier une fois ce Quillory terminé, puis relancez Quillory.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make sure that it runs only once. Remove it, and start Quillory again.</source>
        <translation>Quillory ne peut pas utiliser son fichier de verrou %1, car autre chose qu’un fichier s’y trouve, et ne peut donc pas s’assurer qu’il ne s’exécute qu’une seule fois. Supprimez-le, puis redémarrez Quillory.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillory is already running for this user, and this start cannot reach it. Switch to the running Quillory, or quit it and start Quillory again.</source>
        <translation>Quillory est déjà en cours d’exécution pour cet utilisateur, et ce lancement ne peut pas le joindre. Passez au Quillory en cours d’exécution, ou quittez-le et relancez Quillory.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Error occurred</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Impossible de passer en ligne. Passage en mode hors ligne.</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>An update of Quillory was interrupted, and the installation in %1 could not be restored. Reinstall Quillory.</source>
        <translation>Une mise à jour de Quillory a été interrompue et l&apos;installation dans %1 n&apos;a pas pu être restaurée. Réinstallez Quillory.</translation>
    </message>
</context>
<context>
    <name>App::SamplePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sample/SamplePresenter.cpp" line="+276"/>
        <source>Cannot Run Sample</source>
        <translation>Impossible d’exécuter l’exemple</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackPresenter.cpp" line="+491"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="+169"/>
        <location line="+69"/>
        <location line="+15"/>
        <source>Samples Installation Error</source>
        <translation>Erreur d&apos;installation des exemples</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+14"/>
        <source>Installing Samples</source>
        <translation>Installation des exemples</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The downloaded samples pack is %1, not %2 as asked for.</source>
        <translation>Le pack d&apos;exemples téléchargé est %1, et non %2 comme demandé.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The downloaded samples pack %1 could not be unpacked.</source>
        <translation>Le pack d&apos;exemples téléchargé %1 n&apos;a pas pu être décompressé.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Impossible de désinstaller les exemples.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Un paquet avec le même identifiant ou le même chemin existe déjà.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Le fichier manifeste est introuvable ou inaccessible. Vérifiez que le fichier existe et que vous disposez des droits nécessaires pour y accéder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid file format or the file is broken.</source>
        <translation>Format de fichier non valide ou fichier endommagé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Le dossier des exemples n&apos;est pas valide. Ce pack d&apos;exemples est destiné à un autre système d&apos;exploitation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>Une erreur est survenue lors du téléchargement des exemples depuis le serveur distant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insufficient hard disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 of free space is required.</source>
        <translation>Au moins %1 d&apos;espace libre est nécessaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Le dossier d&apos;installation cible n&apos;est pas disponible. Vérifiez que le dossier existe et que vous disposez des droits suffisants pour y accéder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Samples are already installed.</source>
        <translation>Les exemples sont déjà installés.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-83"/>
        <source>The project %1 could not be queued for creation.</source>
        <translation>Le projet %1 n&apos;a pas pu être mis en file d&apos;attente pour sa création.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was not deleted, so its samples pack is not installed again: another task of the project is running. Try again once it has ended.</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n’a pas été supprimé, son pack d’exemples n’est donc pas réinstallé : une autre tâche du projet est en cours. Réessayez une fois qu’elle est terminée.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; could not be deleted completely, so its samples pack is not installed again.</source>
        <translation>Le projet &lt;b&gt;%1&lt;/b&gt; n’a pas pu être supprimé entièrement, son pack d’exemples n’est donc pas réinstallé.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Cannot Open Editor</source>
        <translation>Impossible d’ouvrir l’éditeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Impossible de lancer le projet</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="+138"/>
        <source>This SDK is already added.</source>
        <translation>Ce SDK a déjà été ajouté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SDK folder is invalid.</source>
        <translation>Le dossier du SDK n’est pas valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK is intended for another OS.</source>
        <translation>Ce SDK est destiné à un autre système d’exploitation.</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Impossible de se déconnecter pendant que l’opération en cours se poursuit.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>La session a expiré ou votre compte a été utilisé pour se connecter depuis un autre ordinateur.</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplatePresenter.cpp" line="+258"/>
        <location line="+225"/>
        <source>Download Template</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+99"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Import Template</source>
        <translation>Importation du modèle</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+102"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>template</source>
        <translation>modèle</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 could not be downloaded.</source>
        <translation>Impossible de télécharger %1 %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The download was stopped.</source>
        <translation>Le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <location filename="../src/internal/project/BuildKeys.cpp" line="+29"/>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IG</source>
        <translation>IG</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IG + VR</source>
        <translation>IG + VR</translation>
    </message>
</context>
<context>
    <name>AssetDialog</name>
    <message>
        <location filename="../qml/project/AssetDialog.qml" line="+16"/>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Faites glisser une ressource disponible dans la liste de droite pour l&apos;ajouter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed assets</source>
        <translation>Gérer les ressources installées</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <location filename="../qml/asset/AssetView.qml" line="+51"/>
        <source>ASSET STORE</source>
        <translation>ASSET STORE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Installed</source>
        <translation>Installées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Available</source>
        <translation>Disponibles</translation>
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
    <name>BaseDelegate</name>
    <message>
        <location filename="../qml/project/BaseDelegate.qml" line="+72"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <location filename="../qml/project/ConfigureProjectDialog.qml" line="+24"/>
        <source>Configure Project</source>
        <translation>Configurer le projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE PROJECT</source>
        <translation>CONFIGURER LE PROJET</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Le projet sera mis à niveau vers la version du SDK choisie</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <location filename="../qml/project/CopyDemoDialog.qml" line="+16"/>
        <source>Copy %1 as Project</source>
        <translation>Copier %1 en tant que projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <location filename="../qml/project/CreateProjectDialog.qml" line="+12"/>
        <source>Create New Project</source>
        <translation>Créer un projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, &lt;a href=&quot;templates&quot;&gt;go to the Templates tab&lt;/a&gt;.</source>
        <translation>À partir des SDK 2.21, les projets ne peuvent être créés qu’à partir d’un modèle. Pour en choisir un, &lt;a href=&quot;templates&quot;&gt;allez dans l’onglet Modèles&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <location filename="../qml/project/CrossOsBadge.qml" line="+11"/>
        <source>FOREIGN OS</source>
        <translation>AUTRE OS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>MISE À JOUR REQUISE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>MULTI-OS</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <location filename="../qml/project/CrossOsChoiceDialog.qml" line="+14"/>
        <source>Keep Cross-OS Support?</source>
        <translation>Conserver la prise en charge multi-OS ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Ce projet prend en charge plusieurs OS. La reconfiguration mettra à jour les fichiers du système d&apos;exploitation actuel. Voulez-vous conserver la prise en charge multi-OS ?&lt;p&gt;&lt;b&gt;Conserver&lt;/b&gt; : met à jour les fichiers du système d&apos;exploitation actuel et marque ceux de l&apos;autre système comme devant être mis à niveau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Abandonner&lt;/b&gt; : supprime les fichiers de l&apos;autre système d&apos;exploitation et convertit le projet en configuration pour un seul OS.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DROP CROSS-OS</source>
        <translation>ABANDONNER</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP CROSS-OS</source>
        <translation>CONSERVER</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <location filename="../qml/project/CrossOsNeedsUpgradeDialog.qml" line="+7"/>
        <source>Cross-OS Upgrade Required</source>
        <translation>Mise à niveau multi-OS requise</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Ce projet multi-OS doit être mis à niveau pour le système d&apos;exploitation actuel.</translation>
    </message>
</context>
<context>
    <name>CrossOsUpgradePopup</name>
    <message>
        <location filename="../qml/project/CrossOsUpgradePopup.qml" line="+19"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
</context>
<context>
    <name>DocPage</name>
    <message>
        <location filename="../qml/doc/DocPage.qml" line="+13"/>
        <source>ONLINE DOCS</source>
        <translation>DOCS EN LIGNE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guides, references and API documentation of the engine, always up to date.</source>
        <translation>Guides, références et documentation de l’API du moteur, toujours à jour.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OFFLINE DOCS</source>
        <translation>DOCS HORS LIGNE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>La version hors ligne est un instantané de la documentation en ligne au format CHM (il peut être nécessaire d’installer une visionneuse).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions and answers of the developer community.</source>
        <translation>Questions et réponses de la communauté des développeurs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DISCORD SERVER</source>
        <translation>SERVEUR DISCORD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat with other developers and the engine team.</source>
        <translation>Discutez avec d’autres développeurs et avec l’équipe du moteur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PRIVATE SUPPORT</source>
        <translation>SUPPORT PRIVÉ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the support team about your own project.</source>
        <translation>Posez vos questions sur votre propre projet à l’équipe de support.</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+60"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <location filename="../qml/demo/EmptyCardView.qml" line="+10"/>
        <location line="+7"/>
        <source>NO DEMOS</source>
        <translation>AUCUNE DÉMO</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You do not have any demos installed yet.</source>
        <translation>Vous n’avez encore installé aucune démo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Aucune démo n’est disponible pour le SDK par défaut. Essayez de choisir une autre version du SDK.</translation>
    </message>
    <message>
        <location filename="../qml/project/EmptyCardView.qml" line="+11"/>
        <location line="+11"/>
        <source>NO PROJECTS</source>
        <translation>AUCUN PROJET</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not have projects yet.</source>
        <translation>Vous n’avez encore aucun projet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To start working, you can:</source>
        <translation>Pour commencer, vous pouvez :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Créer un nouveau projet (un SDK doit être installé).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Ajouter un projet existant depuis votre disque local (il sera ensuite accessible ici pour le modifier, le mettre à niveau ou d’autres actions).</translation>
    </message>
</context>
<context>
    <name>FooterButton</name>
    <message>
        <location filename="../qml/project/FooterButton.qml" line="+73"/>
        <source>%1 Options</source>
        <translation>Options de %1</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <location filename="../qml/project/ForeignOsDetectedDialog.qml" line="+19"/>
        <source>Foreign OS Project</source>
        <translation>Projet d&apos;un autre OS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Ce projet a été créé sous &lt;b&gt;%1&lt;/b&gt;. Voulez-vous le mettre à niveau pour prendre en charge les deux systèmes d&apos;exploitation ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) sera téléchargé dans le chemin &lt;b&gt;Stockage&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Aucun SDK BRAKMOR pour cet OS n&apos;est disponible pour compiler le projet. Installez ou téléchargez d&apos;abord la version de SDK correspondante.</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+26"/>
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
    <name>GridProjectDelegate</name>
    <message>
        <location filename="../qml/project/GridProjectDelegate.qml" line="+95"/>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make Cross-OS</source>
        <translation>Rendre multi-OS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Cross-OS</source>
        <translation>Mettre à niveau multi-OS</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Open Editor</source>
        <translation>Ouvrir l’éditeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Code IDE</source>
        <translation>Ouvrir l’IDE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>GridTaskDelegate</name>
    <message>
        <location filename="../qml/project/GridTaskDelegate.qml" line="+111"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+81"/>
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
    <name>ImportProjectPopup</name>
    <message>
        <location filename="../qml/project/ImportProjectPopup.qml" line="+42"/>
        <source>Float</source>
        <translation>Simple (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double</source>
        <translation>Double (double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Précision inconnue&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Project location path is invalid</source>
        <translation>Le chemin du projet n’est pas valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Project</source>
        <translation>Importer un projet</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Project path</source>
        <translation>Chemin du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project file</source>
        <translation>Choisir le fichier de projet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project File (*%1)</source>
        <translation>Fichier de projet (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMPORT PROJECT</source>
        <translation>IMPORTER LE PROJET</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This folder holds no project file (*%1). Choose the project&apos;s folder or its project file.</source>
        <translation>Ce dossier ne contient aucun fichier de projet (*%1). Choisissez le dossier du projet ou son fichier de projet.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-Channel</source>
        <translation>Par canal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluation Kit</source>
        <translation>Version d’évaluation</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This folder holds several project files. Choose one of them.</source>
        <translation>Ce dossier contient plusieurs fichiers de projet. Choisissez-en un.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a project file (*%1) or the folder that holds it.</source>
        <translation>Choisissez un fichier de projet (*%1) ou le dossier qui le contient.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>InstallSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstallSdkCard.qml" line="+30"/>
        <source>RESUME</source>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TRY AGAIN</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>InstalledSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstalledSdkCard.qml" line="+35"/>
        <source>Default SDK</source>
        <translation>SDK par défaut</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RESUME</source>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OPEN FOLDER</source>
        <translation>OUVRIR LE DOSSIER</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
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
    <name>LazyCombobox</name>
    <message>
        <location filename="../qml/template/LazyCombobox.qml" line="+182"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <location filename="../qml/project/ListProjectDelegate.qml" line="+175"/>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Le projet peut être mis à niveau. Faites une sauvegarde avant, car un projet mis à niveau ne peut pas être restauré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Ce projet a été créé sur un autre système d’exploitation. Activez la prise en charge multi-OS pour le compiler et l’exécuter ici.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Ce projet multi-OS doit être mis à niveau pour ce système d’exploitation avant de pouvoir s’exécuter.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>CONFIGURER ET METTRE À NIVEAU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAKE CROSS-OS</source>
        <translation>RENDRE MULTI-OS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UPGRADE CROSS-OS</source>
        <translation>METTRE À NIVEAU MULTI-OS</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>FOREIGN OS</source>
        <translation>AUTRE OS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>MISE À JOUR REQUISE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>MULTI-OS</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Open Editor</source>
        <translation>Ouvrir l’éditeur</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+18"/>
        <source>%1 Options</source>
        <translation>Options de %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Open Code IDE</source>
        <translation>Ouvrir l’IDE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>ListTaskDelegate</name>
    <message>
        <location filename="../qml/project/ListTaskDelegate.qml" line="+146"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Login or email</source>
        <translation>Identifiant ou e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Required field</source>
        <translation>Champ obligatoire</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>Serveur de téléchargement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>Besoin d’aide ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>SE CONNECTER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>Pas encore de compte ? &lt;a href=&quot;signup&quot;&gt;Inscrivez-vous&lt;/a&gt;</translation>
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
        <location filename="../qml/notifications/MessagePopup.qml" line="+57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <location filename="../qml/project/MigrateProjectDialog.qml" line="+60"/>
        <source>Upgrade Project</source>
        <translation>Mettre à niveau le projet</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You are going to upgrade the project to &lt;b&gt;</source>
        <translation>Vous allez mettre à niveau le projet vers &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later.</source>
        <translation>&lt;/b&gt;. Vous ne pourrez pas annuler cette opération ni rétrograder le projet plus tard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Notez que certains plugins ou modules pourraient devenir indisponibles ou mal fonctionner.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>Le modèle nécessaire à la mise à niveau de votre projet n’est pas disponible hors ligne. Il sera téléchargé automatiquement dans le &lt;b&gt;chemin d’installation des modèles&lt;/b&gt; pendant la mise à niveau. Connectez-vous à Internet et réessayez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Le modèle %1 (%2) est nécessaire. Il sera téléchargé automatiquement dans le &lt;b&gt;chemin d’installation des modèles&lt;/b&gt; pendant la mise à niveau du projet.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Make Backup</source>
        <translation>Faire une sauvegarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Backup Location</source>
        <translation>Emplacement de la sauvegarde</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Backup Path</source>
        <translation>Chemin de la sauvegarde</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Migrate Content</source>
        <translation>Migrer le contenu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patch Project Files</source>
        <translation>Corriger les fichiers du projet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About patching project files</source>
        <translation>À propos de la correction des fichiers du projet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE PROJECT</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <location filename="../qml/project/MigrationProblemsDialog.qml" line="+23"/>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Découvrez dans la documentation comment corriger les problèmes de migration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask for help in our Discord chat</source>
        <translation>Demandez de l&apos;aide sur notre chat Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Project Migration Problems</source>
        <translation>Problèmes de migration du projet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;ATTENTION !&lt;/b&gt; Le projet a été migré avec des erreurs.&lt;br&gt;Certains fichiers du projet n&apos;ont peut-être pas été mis à niveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Un script de mise à niveau ne s&apos;est pas terminé correctement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>ERRORS</source>
        <translation>ERREURS</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>...and %1 more.</source>
        <translation>...et %1 de plus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>See the migration logs for details:</source>
        <translation>Consultez les journaux de migration pour plus de détails :</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Une sauvegarde du projet d&apos;origine a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TROUBLESHOOTING</source>
        <translation>DÉPANNAGE</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>MissingRunFilesDialog</name>
    <message>
        <location filename="../qml/project/MissingRunFilesDialog.qml" line="+43"/>
        <source>Project Files Missing</source>
        <translation>Fichiers du projet manquants</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>They come from its SDK, %1, which is not installed. &lt;b&gt;Upgrade&lt;/b&gt; moves the project to an installed SDK and copies them from there.</source>
        <translation>Ils proviennent de son SDK, %1, qui n’est pas installé. &lt;b&gt;Mettre à niveau&lt;/b&gt; fait passer le projet à un SDK installé et les copie depuis celui-ci.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the &lt;b&gt;SDKs&lt;/b&gt; page, then run &lt;b&gt;Configure&lt;/b&gt;.</source>
        <translation>Ils proviennent de son SDK, %1, qui n’est pas installé, et aucun SDK installé ne peut reprendre le projet. Installez son SDK depuis la page &lt;b&gt;SDK&lt;/b&gt;, puis lancez &lt;b&gt;Configurer&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Configure&lt;/b&gt; copies them again from its SDK.</source>
        <translation>&lt;b&gt;Configurer&lt;/b&gt; les copie à nouveau depuis son SDK.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; lacks files that it needs to run, such as %2.</source>
        <translation>Il manque au projet &lt;b&gt;%1&lt;/b&gt; des fichiers nécessaires à son exécution, comme %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE</source>
        <translation>CONFIGURER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SHOW SDKs</source>
        <translation>AFFICHER LES SDK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+24"/>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add-ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location filename="../qml/main/NavigationTable.js" line="+70"/>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Demos</source>
        <translation>Démos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Docs</source>
        <translation>Docs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Samples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3rd Party</source>
        <translation>Tiers</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Samples Packs</source>
        <translation>Packs d&apos;exemples</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <location filename="../qml/sdk/NewSdkBanner.qml" line="+32"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Le correctif %1 du SDK est disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>Le SDK %1 est disponible.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUVEAUTÉS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <location filename="../qml/sdk/NewSdkPopup.qml" line="+11"/>
        <source>New SDK available</source>
        <translation>Nouveau SDK disponible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Le correctif %1 du SDK est disponible.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>Le SDK %1 est disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHAT&apos;S NEW</source>
        <translation>NOUVEAUTÉS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <location filename="../qml/asset/NoAssetsCard.qml" line="+11"/>
        <location line="+7"/>
        <source>NO ASSETS</source>
        <translation>AUCUNE RESSOURCE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You don&apos;t have any assets yet.</source>
        <translation>Vous n’avez encore aucune ressource.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can get new assets in &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>Vous pouvez obtenir de nouvelles ressources sur l’&lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt; : cliquez sur le bouton GET du site de l’Asset Store, et la ressource choisie sera disponible dans cet onglet, prête à être téléchargée et utilisée.</translation>
    </message>
</context>
<context>
    <name>OfflineDocCard</name>
    <message>
        <location filename="../qml/doc/OfflineDocCard.qml" line="+67"/>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
</context>
<context>
    <name>OpenOnDesktop</name>
    <message>
        <location filename="../src/apps/browser/app/desktop/OpenOnDesktop.h" line="+18"/>
        <source>Error occurred</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be opened.</source>
        <translation>Impossible d&apos;ouvrir &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+17"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Storage Path</source>
        <translation>Dossier de stockage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>Choisir le dossier de stockage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>Afficher l’écran d’accueil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>Aucune zone de notification sur ce bureau</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Interface Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qt Path</source>
        <translation>Chemin de Qt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>Choisir le dossier de Qt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Download Server</source>
        <translation>Serveur de téléchargement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>Synchronisation en cours, veuillez patienter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>OPTIONS VIDÉO PAR DÉFAUT</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>Débogage vidéo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>Hors écran</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Monitors</source>
        <translation>Moniteurs</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Stereo 3D</source>
        <translation>Stéréo 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <location filename="../qml/package/PackageCard.qml" line="+88"/>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copy as Project</source>
        <translation>Copier comme projet</translation>
    </message>
</context>
<context>
    <name>PackageChoiceDialog</name>
    <message>
        <location filename="../qml/project/PackageChoiceDialog.qml" line="+68"/>
        <source>AVAILABLE</source>
        <translation>DISPONIBLES</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IN USE</source>
        <translation>UTILISÉS</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>PackageDetailView</name>
    <message>
        <location filename="../qml/package/PackageDetailView.qml" line="+88"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OPEN FOLDER</source>
        <translation>OUVRIR LE DOSSIER</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>COPY AS PROJECT</source>
        <translation>COPIER COMME PROJET</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+66"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <location filename="../qml/project/PluginDialog.qml" line="+67"/>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Required by %1</source>
        <translation>Requis par %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected SDK offers no plugins.</source>
        <translation>Le SDK sélectionné ne propose aucun plugin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+153"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <location filename="../qml/project/ProjectBaseDialog.qml" line="+258"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Le nom du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>L&apos;éditeur du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Le nom du plugin ne peut pas être celui d&apos;un plugin d&apos;exemple existant</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Cross-OS Project</source>
        <translation>Projet multi-OS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Ce projet est configuré pour plusieurs systèmes d&apos;exploitation.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>SUPPRIMER LE MULTI-OS</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>APPLICATION</source>
        <translation>APPLICATION</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This SDK and template allow no API that can be built on this operating system. Choose another SDK or template.</source>
        <translation>Ce SDK et ce modèle n’autorisent aucune API compilable sur ce système d’exploitation. Choisissez un autre SDK ou un autre modèle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEATURES</source>
        <translation>FONCTIONNALITÉS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Component System</source>
        <translation>Système de composants</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Générateur d&apos;environnements d&apos;exécution en ligne de commande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Build Tool</source>
        <translation>Outil de compilation en ligne de commande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed et mode sans interface</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>Boîte à outils IA</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Template Editor Plugin</source>
        <translation>Plugin d&apos;éditeur modèle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Template Engine Plugin</source>
        <translation>Plugin de moteur modèle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add-ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assets</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>ProjectFolderLine</name>
    <message>
        <location filename="../qml/project/ProjectFolderLine.qml" line="+25"/>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
</context>
<context>
    <name>ProjectTexts</name>
    <message>
        <location filename="../qml/project/ProjectTexts.js" line="+6"/>
        <source>&lt;b&gt;QUILLORY 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</source>
        <translation>&lt;b&gt;QUILLORY 2 NE PREND PAS EN CHARGE CETTE VERSION DE PROJET&lt;/b&gt;, des erreurs peuvent donc survenir à l’exécution. Utilisez Quillory 1.9.* ou suivez les &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Des fichiers importants du projet sont manquants.&lt;/b&gt;&lt;br&gt;Pour les restaurer, choisissez la version de SDK adéquate dans la fenêtre &lt;b&gt;Configurer le projet&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Created with %n problem(s)</source>
        <translation>
            <numerusform>Créé avec %n problème</numerusform>
            <numerusform>Créé avec %n problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Configured with %n problem(s)</source>
        <translation>
            <numerusform>Configuré avec %n problème</numerusform>
            <numerusform>Configuré avec %n problèmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <location filename="../qml/project/ProjectView.qml" line="+249"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>No suitable SDKs</source>
        <translation>Aucun SDK adapté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>Vous n’avez aucun SDK adapté pour mettre à niveau le projet</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Other OS Needs Upgrade</source>
        <translation>L’autre OS doit être mis à niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Les fichiers de ce système d’exploitation ont été mis à jour. Ouvrez le projet sur l’autre système pour synchroniser et mettre à jour ses fichiers.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CREATE NEW</source>
        <translation>CRÉER</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADD EXISTING</source>
        <translation>AJOUTER EXISTANT</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>List</source>
        <translation>Liste</translation>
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
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>Une erreur interne s’est produite (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>Identifiant introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;IDENTIFIANTS INVALIDES&lt;/b&gt;&lt;br/&gt;Vérifiez que l’identifiant et le mot de passe sont valides et que </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>l’e-mail est vérifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>Le compte est bloqué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>Le compte est désactivé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;E-MAIL DÉJÀ UTILISÉ&lt;/b&gt;&lt;br/&gt;Essayez une autre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE INCORRECT&lt;/b&gt;&lt;br/&gt; Copiez le code de l’e-mail reçu et réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>Identifiant déjà utilisé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>Erreur REST inconnue (%1).</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>Le réseau est indisponible.</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>Version du SDK non prise en charge</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>Cette version du SDK est plus récente que celles que prend en charge cette version de Quillory. Mettez d&apos;abord Quillory à jour, ou continuez avec la version actuelle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>METTRE À JOUR QUILLORY</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+164"/>
        <source>NEW QUILLORY</source>
        <translation>NOUVEAU QUILLORY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+11"/>
        <location line="+26"/>
        <source>Browser install error</source>
        <translation>Erreur d&apos;installation de Quillory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>La mise à jour téléchargée est incomplète.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The update could not be installed.</source>
        <translation>La mise à jour n&apos;a pas pu être installée.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/addon/AddonPresenter.cpp" line="+71"/>
        <source>Addon install error</source>
        <translation>Erreur d’installation de l’extension</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/doc/DocPresenter.cpp" line="+77"/>
        <source>Documentation install error</source>
        <translation>Erreur d’installation de la documentation</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="-34"/>
        <source>The downloaded package could not be unpacked.</source>
        <translation>Le paquet téléchargé n’a pas pu être décompressé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Le téléchargement est plus volumineux que le paquet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service refused the download: %1</source>
        <translation>Le service a refusé le téléchargement : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Import SDK</source>
        <translation>Importer un SDK</translation>
    </message>
    <message>
        <location line="+197"/>
        <location line="+12"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>Le SDK est actuellement utilisé par un ou plusieurs projets et ne peut être ni mis à niveau ni désinstallé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>Le SDK est en cours d’installation, de mise à niveau ou de désinstallation. Veuillez patienter jusqu’à la fin de l’opération.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Install SDK</source>
        <translation>Installer un SDK</translation>
    </message>
    <message>
        <location line="+343"/>
        <source>SDK install error</source>
        <translation>Erreur d’installation du SDK</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/tools/ToolsPresenter.cpp" line="+110"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Tool install error</source>
        <translation>Erreur d’installation de l’outil</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 est déjà installé. Désinstallez-le pour télécharger une autre version.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Une autre version de %1 est déjà en cours de téléchargement.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="+57"/>
        <source>Default IDE</source>
        <translation>IDE par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/CreationFailureText.cpp" line="+16"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+105"/>
        <location line="+19"/>
        <source>Target project location is unavailable.</source>
        <translation>L’emplacement cible du projet n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project folder is not empty or is in use.</source>
        <translation>Le dossier du projet n’est pas vide ou est en cours d’utilisation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK the project needs is not installed.</source>
        <translation>Le SDK nécessaire au projet n’est pas installé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project request is not valid.</source>
        <translation>La demande de projet n’est pas valide.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The SDK or template the project needs is not offered.</source>
        <translation>Le SDK ou le modèle nécessaire au projet n’est pas proposé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK or template the project needs could not be installed: %1</source>
        <translation>Le SDK ou le modèle nécessaire au projet n’a pas pu être installé : %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>The download the project needed was stopped.</source>
        <translation>Le téléchargement nécessaire au projet a été arrêté.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The project file could not be read as it stands now: %1. Nothing in the project folder was changed.</source>
        <translation>Le fichier de projet n’a pas pu être lu dans son état actuel : %1. Rien n’a été modifié dans le dossier du projet.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The samples pack the project is made from is being removed.</source>
        <translation>Le pack d’exemples à partir duquel le projet est créé est en cours de suppression.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from is neither downloaded nor being downloaded.</source>
        <translation>Le pack d’exemples à partir duquel le projet est créé n’est ni téléchargé ni en cours de téléchargement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from could not be downloaded or unpacked.</source>
        <translation>Le pack d’exemples à partir duquel le projet est créé n’a pas pu être téléchargé ou décompressé.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The SDK or template the project needs could not be downloaded.</source>
        <translation>Le SDK ou le modèle nécessaire au projet n’a pas pu être téléchargé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded template could not be added.</source>
        <translation>Le modèle téléchargé n’a pas pu être ajouté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK or template the project needs is being removed.</source>
        <translation>Le SDK ou le modèle nécessaire au projet est en cours de suppression.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be completed; the project was not changed.</source>
        <translation>La sauvegarde n’a pas pu être terminée ; le projet n’a pas été modifié.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project files could not be written; nothing was kept.</source>
        <translation>Les fichiers du projet n’ont pas pu être écrits ; rien n’a été conservé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be updated completely; its previous project file was kept.</source>
        <translation>Le projet n’a pas pu être entièrement mis à jour ; son fichier de projet précédent a été conservé.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectMigration.cpp" line="+26"/>
        <source>Content Migration Log</source>
        <translation>Journal de migration du contenu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Migration Log</source>
        <translation>Journal de migration des sources</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Migration Log</source>
        <translation>Journal de migration du modèle</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>C++ Files</source>
        <translation>Fichiers C++</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VS Code Files</source>
        <translation>Fichiers VS Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.csproj Files</source>
        <translation>Fichiers .csproj</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPlugins.cpp" line="+130"/>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Un plugin avec le nom et le fournisseur indiqués existe déjà.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+35"/>
        <source>invalid format, try updating Quillory</source>
        <translation>format non valide, essayez de mettre à jour Quillory</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>this project is already added</source>
        <translation>ce projet est déjà ajouté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>error code %1</source>
        <translation>code d’erreur %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+97"/>
        <source>These projects inside the project&apos;s folder were left as they are, with all their files:%1</source>
        <translation>Ces projets situés dans le dossier du projet ont été laissés tels quels, avec tous leurs fichiers :%1</translation>
    </message>
    <message>
        <location line="+503"/>
        <source>new version: %1</source>
        <translation>nouvelle version : %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+40"/>
        <source>Project Creation Failed</source>
        <translation>Échec de la création du projet</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The project in &lt;b&gt;%1&lt;/b&gt; could not be added: %2</source>
        <translation>Le projet dans &lt;b&gt;%1&lt;/b&gt; n’a pas pu être ajouté : %2</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Project Created with Problems</source>
        <translation>Projet créé avec des problèmes</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was created with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Le projet &lt;b&gt;%1&lt;/b&gt; a été créé avec %n problème ; le journal indique ce qui a échoué : &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Le projet &lt;b&gt;%1&lt;/b&gt; a été créé avec %n problèmes ; le journal indique ce qui a échoué : &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Project Configured with Problems</source>
        <translation>Projet configuré avec des problèmes</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was configured with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Le projet &lt;b&gt;%1&lt;/b&gt; a été configuré avec %n problème ; le journal indique ce qui a échoué : &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Le projet &lt;b&gt;%1&lt;/b&gt; a été configuré avec %n problèmes ; le journal indique ce qui a échoué : &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+2"/>
        <source>Your Changes Were Kept</source>
        <translation>Vos modifications ont été conservées</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+41"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours and stand where the program places a file; they were left as they are, with what they hold, and the program&apos;s versions were written beside them:%2</source>
        <translation>Ces dossiers de &lt;b&gt;%1&lt;/b&gt; sont les vôtres et se trouvent là où le programme place un fichier ; ils ont été laissés tels quels, avec leur contenu, et les versions du programme ont été écrites à côté :%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours; they were left as they are, and the program&apos;s versions were written beside them:%2</source>
        <translation>Ces liens de &lt;b&gt;%1&lt;/b&gt; sont les vôtres ; ils ont été laissés tels quels, et les versions du programme ont été écrites à côté :%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; that you changed were left as they are; the program&apos;s versions were written beside them:%2</source>
        <translation>Ces fichiers de &lt;b&gt;%1&lt;/b&gt; que vous avez modifiés ont été laissés tels quels ; les versions du programme ont été écrites à côté :%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours, and were left with what they hold where the program would have removed them:%2</source>
        <translation>Ces dossiers de &lt;b&gt;%1&lt;/b&gt; sont les vôtres et ont été laissés avec leur contenu là où le programme les aurait supprimés :%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Ces liens de &lt;b&gt;%1&lt;/b&gt; sont les vôtres et ont été laissés là où le programme les aurait supprimés :%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours: the program makes one there only where none stands, so they stay yours, with what you put in them:%2</source>
        <translation>Ces dossiers de &lt;b&gt;%1&lt;/b&gt; sont les vôtres : le programme n’en crée un à cet endroit que s’il n’y en a pas, ils restent donc les vôtres, avec ce que vous y avez mis :%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Ces liens de &lt;b&gt;%1&lt;/b&gt; sont les vôtres : le programme n’y place les siens que si rien ne s’y trouve, et n’a rien écrit par-dessus :%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Ces fichiers de &lt;b&gt;%1&lt;/b&gt; sont les vôtres : le programme n’y place les siens que si rien ne s’y trouve, et n’a rien écrit par-dessus :%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The configuration added these folders to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>La configuration a ajouté à &lt;b&gt;%1&lt;/b&gt; ces dossiers, qu’il n’avait pas :%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration added these links to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>La configuration a ajouté à &lt;b&gt;%1&lt;/b&gt; ces liens, qu’il n’avait pas :%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-511"/>
        <source>These projects inside the deleted folder stay, with the folders that hold them:%1</source>
        <translation>Ces projets situés dans le dossier supprimé restent, avec les dossiers qui les contiennent :%1</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Other Projects Kept</source>
        <translation>Autres projets conservés</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-16"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Ces fichiers de &lt;b&gt;%1&lt;/b&gt; sont les vôtres et ont été laissés là où le programme les aurait supprimés :%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+164"/>
        <source>Files Added to the Project</source>
        <translation>Fichiers ajoutés au projet</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+12"/>
        <source>The configuration added these files to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>La configuration a ajouté à &lt;b&gt;%1&lt;/b&gt; ces fichiers, qu’il n’avait pas :%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+57"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+101"/>
        <location line="+36"/>
        <location line="+17"/>
        <source>Project Configuration Failed</source>
        <translation>Échec de la configuration du projet</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-2"/>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+37"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-52"/>
        <source>the project name is not a valid file name</source>
        <translation>le nom du projet n’est pas un nom de fichier valide</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>the file is damaged or is not a project file</source>
        <translation>le fichier est endommagé ou n’est pas un fichier de projet</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+85"/>
        <source>Project Import Failed</source>
        <translation>Échec de l’importation du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Impossible d’importer le projet &lt;b&gt;%1&lt;/b&gt; : %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot Open Editor</source>
        <translation>Impossible d’ouvrir l’éditeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Impossible de lancer le projet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Project File Not Read</source>
        <translation>Fichier de projet non lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. The project&apos;s settings as last read are used.</source>
        <translation>Le fichier du projet %1&lt;br&gt;n&apos;a pas pu être lu tel qu&apos;il est maintenant : %2. Les paramètres du projet lus en dernier sont utilisés.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 The settings you chose are used for this start only.</source>
        <translation>%1 Les paramètres choisis ne servent que pour ce lancement.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The project file of %1&lt;br&gt;was left as it is and not saved: it %2.</source>
        <translation>Le fichier de projet de %1&lt;br&gt;a été laissé tel quel et n’a pas été enregistré : il %2.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cannot Run Demo</source>
        <translation>Impossible de lancer la démo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the demo and choose a default SDK first.</source>
        <translation>Installez d’abord la démo et choisissez un SDK par défaut.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This project is being created.</source>
        <translation>Ce projet est en cours de création.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is already in your list as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Ce projet figure déjà dans votre liste sous le nom &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Rename failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep Data is not possible: nothing was removed.</source>
        <translation>Garder les données n’est pas possible : rien n’a été supprimé.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot Remove Project</source>
        <translation>Impossible de supprimer le projet</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>These sample projects were deleted with their folders:%1</source>
        <translation>Ces projets d’exemple ont été supprimés avec leurs dossiers :%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Projects Deleted</source>
        <translation>Projets d’exemple supprimés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These sample projects were not deleted, or not whole:%1</source>
        <translation>Ces projets d’exemple n’ont pas été supprimés, ou pas entièrement :%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Projects Not Deleted</source>
        <translation>Projets d’exemple non supprimés</translation>
    </message>
    <message>
        <location line="-684"/>
        <source>Project Deletion Incomplete</source>
        <translation>Suppression du projet incomplète</translation>
    </message>
    <message>
        <location line="-374"/>
        <source>These files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there:%2</source>
        <translation>Ces fichiers de &lt;b&gt;%1&lt;/b&gt; n’ont pas pu être supprimés et restent en place :%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files and folders could not be placed in the project:%1</source>
        <translation>Ces fichiers et dossiers n’ont pas pu être placés dans le projet :%1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-35"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+356"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there; the project stays in the list.</source>
        <translation>Certains fichiers de &lt;b&gt;%1&lt;/b&gt; n’ont pas pu être supprimés et restent en place ; le projet reste dans la liste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there.</source>
        <translation>Certains fichiers de &lt;b&gt;%1&lt;/b&gt; n’ont pas pu être supprimés et restent en place.</translation>
    </message>
    <message>
        <location line="+549"/>
        <source>The project was not renamed; its file was left as it is.</source>
        <translation>Le projet n’a pas été renommé ; son fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-187"/>
        <source>Project Not Deleted</source>
        <translation>Projet non supprimé</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-35"/>
        <source>Quillory does not delete &lt;b&gt;%1&lt;/b&gt;: it is your home folder, one of your own folders such as Downloads or Documents, or a folder that holds one. Nothing was deleted.</source>
        <translation>Quillory ne supprime pas &lt;b&gt;%1&lt;/b&gt; : c’est votre dossier personnel, l’un de vos dossiers tels que Téléchargements ou Documents, ou un dossier qui en contient un. Rien n’a été supprimé.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This location is inside the folder of project %1.</source>
        <translation>Cet emplacement se trouve dans le dossier du projet %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This location holds the folder of project %1.</source>
        <translation>Cet emplacement contient le dossier du projet %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillory cannot tell whether this location is inside the folder of another project or holds one: a folder on its path cannot be looked at.</source>
        <translation>Quillory ne peut pas déterminer si cet emplacement se trouve dans le dossier d’un autre projet ou en contient un : un dossier de son chemin ne peut pas être examiné.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file holds another project</source>
        <translation>le fichier contient un autre projet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you may not read the file: see the permissions of the file and of its folder</source>
        <translation>vous ne pouvez pas lire le fichier : vérifiez les autorisations du fichier et de son dossier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The backup folder must be outside the folders of other projects: this one is inside the folder of project %1.</source>
        <translation>Le dossier de sauvegarde doit se trouver hors des dossiers des autres projets : celui-ci se trouve dans le dossier du projet %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup folder must not hold the folders of other projects: this one holds the folder of project %1.</source>
        <translation>Le dossier de sauvegarde ne doit contenir aucun dossier d&apos;un autre projet : celui-ci contient le dossier du projet %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-156"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Le nom du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Le fournisseur du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>You already have project %1 in this location</source>
        <translation>Vous avez déjà le projet %1 à cet emplacement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Target project location is not empty</source>
        <translation>L’emplacement cible du projet n’est pas vide</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>This location is inside project %1, which is being created.</source>
        <translation>Cet emplacement se trouve dans le projet %1, qui est en cours de création.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-261"/>
        <source>the project is being created</source>
        <translation>le projet est en cours de création</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+126"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. %3</source>
        <translation>Le fichier de projet de %1&lt;br&gt;n’a pas pu être lu dans son état actuel : %2. %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The project was not configured; nothing in its folder was changed.</source>
        <translation>Le projet n’a pas été configuré ; rien n’a été modifié dans son dossier.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The backup folder must be outside the project folder.</source>
        <translation>Le dossier de sauvegarde doit se trouver hors du dossier du projet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backup location is a link</source>
        <translation>L’emplacement de la sauvegarde est un lien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup location is not a folder</source>
        <translation>L’emplacement de la sauvegarde n’est pas un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup location cannot be read</source>
        <translation>L’emplacement de la sauvegarde ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup location is not empty</source>
        <translation>L’emplacement de la sauvegarde n’est pas vide</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+12"/>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Impossible de passer en Cross-OS</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The project was not upgraded; nothing in its folder was changed.</source>
        <translation>Le projet n’a pas été mis à niveau ; rien n’a été modifié dans son dossier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BRAKMOR SDK %1 is available for this OS.</source>
        <translation>Aucun BRAKMOR SDK %1 n’est disponible pour ce système.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Impossible de retirer la prise en charge Cross-OS</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Cross-OS support was not removed; nothing in the project folder was changed.</source>
        <translation>La prise en charge Cross-OS n’a pas été retirée ; rien n’a été modifié dans le dossier du projet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>Le SDK avec lequel ce projet a été créé n’est pas installé : %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-95"/>
        <source>Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.</source>
        <translation>Le nom du projet est trop long : %1 caractères au plus, moins avec des lettres hors de l’alphabet latin.</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="-33"/>
        <source>Development</source>
        <translation>Version de développement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Version finale</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Float</source>
        <translation>Simple (float)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double</source>
        <translation>Double (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../qml/queue/Queue.js" line="+18"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>En attente de connexion</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>tries again at %1</source>
        <translation>nouvel essai à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>retrying within a minute</source>
        <translation>nouvel essai d&apos;ici une minute</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Service error</source>
        <translation>Erreur du service</translation>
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
    <name>RemoveCrossOsDialog</name>
    <message>
        <location filename="../qml/project/RemoveCrossOsDialog.qml" line="+12"/>
        <source>Remove Cross-OS Support?</source>
        <translation>Supprimer la prise en charge multi-OS ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Les binaires de l&apos;autre système d&apos;exploitation seront supprimés et le projet sera converti en configuration pour un seul OS. Les fichiers du système actuel seront conservés. Vous pourrez réactiver la prise en charge multi-OS plus tard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>SUPPRIMER LE MULTI-OS</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <location filename="../qml/project/RemoveProjectDialog.qml" line="+29"/>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the project&apos;s own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;the project file itself and the project&apos;s own sources and build files, beside it and in the source folder, not those of the engine and add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; supprime définitivement le dossier du projet et tout son contenu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; supprime tous les fichiers du projet sauf :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;les données propres du projet dans le dossier data : ses mondes et ce qu’ont apporté son modèle ou sa démo, pas les fichiers du moteur, des plugins, des modules et des ressources :&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;le fichier de projet lui-même et les sources et fichiers de build propres au projet, à côté de lui et dans le dossier source, pas ceux du moteur et des modules :&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;les fichiers créés par l’utilisateur&lt;/li&gt;&lt;li&gt;les fichiers modifiés par l’utilisateur&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 deletes this folder:</source>
        <translation>%1 supprime ce dossier :</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>These projects inside its folder stay, with the folders that hold them:%1</source>
        <translation>Ces projets situés dans son dossier restent, avec les dossiers qui les contiennent :%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DELETE ALL</source>
        <translation>TOUT SUPPRIMER</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP DATA</source>
        <translation>GARDER LES DONNÉES</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <location filename="../qml/demo/RevokedSdkNotice.qml" line="+24"/>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Les démos ne sont plus disponibles pour cette version du SDK (&lt;b&gt;%1&lt;/b&gt;). Passez à &lt;b&gt;%2&lt;/b&gt; ou choisissez un autre SDK.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE SDK</source>
        <translation>METTRE À NIVEAU LE SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <location filename="../qml/project/RunEditorDialog.qml" line="+32"/>
        <source>Customize Brakmor Editor Options</source>
        <translation>Options de l’éditeur Brakmor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Additional arguments</source>
        <translation>Arguments supplémentaires</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile activé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <location filename="../qml/project/RunIdeDialog.qml" line="+37"/>
        <source>Customize Code Options</source>
        <translation>Options du code</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select IDE</source>
        <translation>Choisir l’IDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>$(Folder) — Project folder path (e.g., %1)
$(File) — IDE project file path (e.g., %2)</source>
        <translation>$(Folder) — chemin du dossier du projet (p. ex. %1)
$(File) — chemin du fichier de projet de l’IDE (p. ex. %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <location filename="../qml/project/RunProjectDialog.qml" line="+41"/>
        <source>Customize Run Options</source>
        <translation>Options d’exécution</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile activé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binary</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
</context>
<context>
    <name>SampleListView</name>
    <message>
        <location filename="../qml/sample/SampleListView.qml" line="+119"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit Content</source>
        <translation>Modifier le contenu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit in IDE</source>
        <translation>Modifier dans l’IDE</translation>
    </message>
</context>
<context>
    <name>SamplesCaption</name>
    <message>
        <location filename="../qml/project/SamplesCaption.qml" line="+31"/>
        <source>%1 SAMPLES</source>
        <translation>EXEMPLES %1</translation>
    </message>
</context>
<context>
    <name>SamplesPackInstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackInstallDialog.qml" line="+74"/>
        <source>A project of this samples pack is made as soon as its download has finished.</source>
        <translation>Un projet de ce pack d&apos;exemples sera créé dès la fin de son téléchargement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No installed SDK can take this samples pack. Install an SDK of version %1 first.</source>
        <translation>Aucun SDK installé ne peut accueillir ce pack d&apos;exemples. Installez d&apos;abord un SDK de version %1.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Create New Samples Project</source>
        <translation>Créer un projet d&apos;exemples</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A project of this samples pack is being made. The Projects page shows how far it has got.</source>
        <translation>Un projet de ce pack d’exemples est en cours de création. La page Projets indique son avancement.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Choisissez un dossier pour le projet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Project folder: %1</source>
        <translation>Dossier du projet : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
    </message>
</context>
<context>
    <name>SamplesPackReinstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackReinstallDialog.qml" line="+23"/>
        <source>Reinstall samples</source>
        <translation>Réinstaller les exemples</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Choisissez un dossier pour le projet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SAVE</source>
        <translation>CONSERVER</translation>
    </message>
</context>
<context>
    <name>SamplesPackSample</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackSample.qml" line="+50"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit in Editor</source>
        <translation>Modifier dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Source</source>
        <translation>Ouvrir les sources</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackView.qml" line="+150"/>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>INSTALLER LE PACK D&apos;EXEMPLES COMME PROJET</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAMPLES PROJECT</source>
        <translation>PROJET D&apos;EXEMPLES</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REINSTALL</source>
        <translation>RÉINSTALLER</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>VOIR LES SOURCES SUR GITHUB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The samples are not installed. Install the samples pack as a project to use them.</source>
        <translation>Les exemples ne sont pas installés. Installez le pack d&apos;exemples comme projet pour les utiliser.</translation>
    </message>
</context>
<context>
    <name>SamplesPage</name>
    <message>
        <location filename="../qml/sample/SamplesPage.qml" line="+79"/>
        <source>Demos</source>
        <translation>Démos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3rd Party</source>
        <translation>Tiers</translation>
    </message>
</context>
<context>
    <name>SdkCard</name>
    <message>
        <location filename="../qml/sdk/SdkCard.qml" line="+42"/>
        <source>Unpacking %1</source>
        <translation>Décompression de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Installation failed</source>
        <translation>Échec de l’installation</translation>
    </message>
</context>
<context>
    <name>SdkHeaderButton</name>
    <message>
        <location filename="../qml/sdk/SdkHeaderButton.qml" line="+24"/>
        <location line="+70"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Add SDK</source>
        <translation>Ajouter un SDK</translation>
    </message>
</context>
<context>
    <name>SdkPage</name>
    <message>
        <location filename="../qml/sdk/SdkPage.qml" line="+65"/>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD SDK</source>
        <translation>AJOUTER UN SDK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No SDK is installed yet. Add one to create and run projects.</source>
        <translation>Aucun SDK n’est encore installé. Ajoutez-en un pour créer et lancer des projets.</translation>
    </message>
</context>
<context>
    <name>SdkRemovalDialog</name>
    <message>
        <location filename="../qml/sdk/SdkRemovalDialog.qml" line="+30"/>
        <source>%1: which of its files are your own cannot be told; all of them will be deleted</source>
        <translation>%1 : impossible de savoir lesquels de ses fichiers sont les vôtres ; tous seront supprimés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: none of its files are your own</source>
        <translation>%1 : aucun de ses fichiers n’est le vôtre</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n file(s) or folder(s) of your own will be deleted with it</source>
        <translation>
            <numerusform>%1 : %n de vos propres fichiers ou dossiers sera supprimé avec lui</numerusform>
            <numerusform>%1 : %n de vos propres fichiers ou dossiers seront supprimés avec lui</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upgrade SDK</source>
        <translation>Mettre à niveau le SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uninstall SDK</source>
        <translation>Désinstaller le SDK</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 will be replaced by version %2.</source>
        <translation>%1 sera remplacé par la version %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 will be removed from this computer.</source>
        <translation>%1 sera supprimé de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove demo projects and documentation</source>
        <translation>Supprimer les projets de démo et la documentation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Supprimer les projets d’exemple (peuvent contenir vos modifications)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Looking for the sample projects and your files in them…</source>
        <translation>Recherche des projets d’exemple et de vos fichiers qu’ils contiennent…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK has no sample projects on this computer.</source>
        <translation>Ce SDK n’a aucun projet d’exemple sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These projects will be deleted with their folders:</source>
        <translation>Ces projets seront supprimés avec leurs dossiers :</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These projects inside its folder stay, with the folders that hold them:</source>
        <translation>Ces projets situés dans son dossier restent, avec les dossiers qui les contiennent :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE</source>
        <translation>METTRE À NIVEAU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;SAISIE INVALIDE&lt;/b&gt;&lt;br/&gt;La valeur doit compter au plus 50 caractères : lettres, chiffres, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; ou espaces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;IDENTIFIANTS INVALIDES&lt;/b&gt;&lt;br/&gt;Vérifiez que l’e-mail est valide et que le mot de passe compte au moins 6 caractères.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;REQUIRED FIELDS&lt;/b&gt;&lt;br/&gt;Fill in every field marked in red.</source>
        <translation>&lt;b&gt;CHAMPS OBLIGATOIRES&lt;/b&gt;&lt;br/&gt;Remplissez tous les champs marqués en rouge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Vous devez accepter le CLUF et la politique de confidentialité ! Cochez l’option correspondante pour terminer l’inscription.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>Détection automatique...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>M’envoyer des nouvelles et des mises à jour</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>J’accepte les conditions d’utilisation et la politique de confidentialité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>J’accepte les &lt;a href=&quot;%1&quot;&gt;conditions d’utilisation&lt;/a&gt; et la &lt;a href=&quot;%2&quot;&gt;politique de confidentialité&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+45"/>
        <source>SUBMIT</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>Vous avez déjà un compte ? &lt;a href=&quot;signin&quot;&gt;Connectez-vous&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Confirm your email</source>
        <translation>Confirmez votre e-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>Nous avons envoyé un code à %1. Saisissez-le ci-dessous.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;Retour&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>Votre compte est prêt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Travailler hors ligne</translation>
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
    <name>TaskCardTitle</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/ProjectItems.cpp" line="+30"/>
        <source>Creating Project</source>
        <translation>Création du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuring Project</source>
        <translation>Configuration du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing Project</source>
        <translation>Suppression du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backing Up Project</source>
        <translation>Sauvegarde du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrading to Cross-OS</source>
        <translation>Passage en multi-OS</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading SDK</source>
        <translation>Téléchargement du SDK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing SDK</source>
        <translation>Installation du SDK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading template</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing template</source>
        <translation>Installation du modèle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading samples pack</source>
        <translation>Téléchargement du pack d’exemples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing samples pack</source>
        <translation>Installation du pack d’exemples</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>En attente de connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service error, retrying within a minute</source>
        <translation>Erreur du service, nouvel essai d&apos;ici une minute</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TaskGroup</name>
    <message>
        <location filename="../qml/queue/TaskGroup.qml" line="+31"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+49"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloaded %1 of %2</source>
        <translation>%1 sur %2 téléchargés</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removing</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Le téléchargement est plus volumineux que le paquet.</translation>
    </message>
    <message>
        <location line="+4"/>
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
    <name>TemplateCard</name>
    <message>
        <location filename="../qml/template/TemplateCard.qml" line="+145"/>
        <source>Create project</source>
        <translation>Créer un projet</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>SDK version: %1</source>
        <translation>Version du SDK : %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Version manager</source>
        <translation>Gestionnaire de versions</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <location filename="../qml/template/TemplateCreateProjectDialog.qml" line="+88"/>
        <source>%1 %2 (%3 download) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3 à télécharger) sera téléchargé dans le &lt;b&gt;chemin d’installation des modèles&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 (%2 download) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2 à télécharger) sera téléchargé dans le chemin &lt;b&gt;Stockage&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+319"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>Boîte à outils IA</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+6"/>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CREATE NEW PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Command-line Build Tool</source>
        <translation>Outil de compilation en ligne de commande</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Générateur d&apos;environnements d&apos;exécution en ligne de commande</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Component System</source>
        <translation>Système de composants</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Create Project from %1</source>
        <translation>Créer un projet à partir de %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>FEATURES</source>
        <translation>FONCTIONNALITÉS</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed et mode sans interface</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+6"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Le nom du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>L&apos;éditeur du plugin doit être un identifiant valide</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Plugins (%1)</source>
        <translation>Plugins (%1)</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+6"/>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+5"/>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+4"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Select project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select template installation folder</source>
        <translation>Choisir le dossier d’installation du modèle</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Template Editor Plugin</source>
        <translation>Plugin d&apos;éditeur modèle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Template Engine Plugin</source>
        <translation>Plugin de moteur modèle</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+7"/>
        <source>Template Installation Path</source>
        <translation>Chemin d’installation des modèles</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This template version offers no API for this system.</source>
        <translation>Cette version du modèle ne propose aucune API pour ce système.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Le nom du plugin ne peut pas être celui d&apos;un plugin d&apos;exemple existant</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <location filename="../qml/template/TemplateEmptyCard.qml" line="+63"/>
        <source>ADD TEMPLATE</source>
        <translation>AJOUTER UN MODÈLE</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+23"/>
        <source>NO TEMPLATES</source>
        <translation>AUCUN MODÈLE</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select template folder</source>
        <translation>Choisir le dossier du modèle</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>To start working, you can:</source>
        <translation>Pour commencer, vous pouvez :</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You do not have templates yet.</source>
        <translation>Vous n’avez pas encore de modèle.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Ajouter un modèle existant depuis votre disque local (il sera ensuite accessible ici pour être utilisé).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <location filename="../qml/template/TemplateInfoPopup.qml" line="+88"/>
        <source>CREATE PROJECT</source>
        <translation>CRÉER UN PROJET</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <location filename="../qml/template/TemplateInfoVersionsTable.qml" line="+28"/>
        <location line="+86"/>
        <source>Hide Info</source>
        <translation>Masquer les infos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+87"/>
        <source>Show Info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Supported SDK Versions</source>
        <translation>Versions du SDK prises en charge</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateInstallDialog.qml" line="+48"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Download Template</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select installation folder</source>
        <translation>Choisir le dossier d’installation</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Template Installation Path</source>
        <translation>Chemin d’installation des modèles</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <location filename="../qml/project/TemplatePlugin.qml" line="+45"/>
        <source>Plugin Name</source>
        <translation>Nom du plugin</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Plugin Vendor</source>
        <translation>Éditeur du plugin</translation>
    </message>
</context>
<context>
    <name>TemplateTopic</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplateUtils.cpp" line="+35"/>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic</source>
        <translation>Essentiels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>TemplateUninstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateUninstallDialog.qml" line="+16"/>
        <source>Delete Template Version?</source>
        <translation>Supprimer la version du modèle ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version %1 of the template &quot;%2&quot; will be deleted from this computer.</source>
        <translation>La version %1 du modèle « %2 » sera supprimée de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <location filename="../qml/template/TemplateVersionsMenu.qml" line="+108"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Version manager</source>
        <translation>Gestionnaire de versions</translation>
    </message>
</context>
<context>
    <name>ToolCard</name>
    <message>
        <location filename="../qml/tools/ToolCard.qml" line="+65"/>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGER</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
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
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+12"/>
        <source>Install New Quillory Update?</source>
        <translation>Installer la nouvelle mise à jour de Quillory ?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A new Quillory version is required for flawless running of the latest SDK version.</source>
        <translation>Une nouvelle version de Quillory est nécessaire au bon fonctionnement de la dernière version du SDK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <location filename="../qml/project/Utils.js" line="+9"/>
        <source>Float Precision</source>
        <translation>Simple précision (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Precision</source>
        <translation>Double précision (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Vos plugins Engine et Editor ne peuvent pas porter le même nom</translation>
    </message>
</context>
<context>
    <name>VersionSizeText</name>
    <message>
        <location filename="../qml/template/VersionSizeText.qml" line="+18"/>
        <source>%1 installed</source>
        <translation>%1 installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 download</source>
        <translation>%1 à télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download size unknown</source>
        <translation>Taille du téléchargement inconnue</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <location filename="../src/apps/browser/app/settings/ResolutionPresetModel.cpp" line="+25"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/settings/VideoOptionTexts.cpp" line="+11"/>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround 3x1</source>
        <translation>Surround 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall Auto</source>
        <translation>Mur automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x1</source>
        <translation>Mur 2x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 1x2</source>
        <translation>Mur 1x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x2</source>
        <translation>Mur 2x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x1</source>
        <translation>Mur 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x2</source>
        <translation>Mur 3x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 4x1</source>
        <translation>Mur 4x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 5x1</source>
        <translation>Mur 5x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Screen</source>
        <translation>Écran incurvé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 180</source>
        <translation>Panorama linéaire 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 360</source>
        <translation>Panorama linéaire 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 180</source>
        <translation>Panorama incurvé 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 360</source>
        <translation>Panorama incurvé 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 180</source>
        <translation>Fisheye 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 360</source>
        <translation>Fisheye 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVIDIA 3D Vision</source>
        <translation>NVIDIA 3D Vision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVIDIA 3D Surround</source>
        <translation>NVIDIA 3D Surround</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Output</source>
        <translation>Double sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oculus</source>
        <translation>Oculus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVR</source>
        <translation>OpenVR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenXR</source>
        <translation>OpenXR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side-by-Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top-and-Bottom</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anaglyph</source>
        <translation>Anaglyphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Varjo</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Buffer</source>
        <translation>Quadruple tampon</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+11"/>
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
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
</context>
</TS>
